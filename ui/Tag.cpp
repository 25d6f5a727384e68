/*
 * Keeps an integer in an object's "Tag" property; reading gives nothing for a null object, an
 * unset property or a value that does not convert to int.
 */
#include "ui/Tag.h"

#include <QObject>
#include <QVariant>

std::optional<int> TagOf(const QObject* sender) {
    if (sender == nullptr) {
        return std::nullopt;
    }
    const QVariant tag = sender->property("Tag");
    bool ok = false;
    const int value = tag.toInt(&ok);
    if (!tag.isValid() || !ok) {
        return std::nullopt;
    }
    return value;
}

void SetTag(QObject* component, int tag) {
    component->setProperty("Tag", tag);
}
