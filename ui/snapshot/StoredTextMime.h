#pragma once

#include <QMimeData>

#include "platform/window/SharedClipboardText.h"

// A viewer selection on the clipboard: its "text/plain" is the list's stored UTF-8, held
// rather than copied. A copy of tens of megabytes would cost a page fault every 4 KiB
// before the clipboard could answer; whoever reads the text through Qt gets a copy then.
class TStoredTextMime final : public QMimeData, public ISharedClipboardText {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TStoredTextMime)

public:
    explicit TStoredTextMime(TSharedText text);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;
    TSharedText SharedText() const override { return text_; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    TSharedText text_;
};
