/*
 * Answers a request for the name by calling `shown_`; other texts come from the QAccessibleWidget
 * base.
 */
#include "ui/LiveTextAccessible.h"

TLiveTextAccessible::TLiveTextAccessible(QWidget* widget, std::function<QString()> shown)
    : QAccessibleWidget(widget, QAccessible::StaticText), shown_(std::move(shown)) {}

QString TLiveTextAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return shown_();
    }
    return QAccessibleWidget::text(t);
}
