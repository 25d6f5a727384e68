#include "ui/snapshot/StoredTextMime.h"

#include <string_view>
#include <utility>

namespace {
const QString kPlainText = QStringLiteral("text/plain");
}

TStoredTextMime::TStoredTextMime(TSharedText text) : text_(std::move(text)) {}

QStringList TStoredTextMime::formats() const {
    return {kPlainText};
}

bool TStoredTextMime::hasFormat(const QString& mimeType) const {
    return mimeType == kPlainText;
}

QVariant TStoredTextMime::retrieveData(const QString& mimeType, QMetaType /*type*/) const {
    if (mimeType != kPlainText) {
        return {};
    }
    // UTF-8 bytes; Qt turns them into a string for a reader that asks for one.
    const std::string_view bytes = text_.Part(0, text_.size());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
