#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <functional>

// What a screen reader finds for a painted widget that shows a text which changes all the
// time (a readout, a status panel): static text named by what it shows now. The text is
// read when asked for, so a clock that changes a thousand times a second costs nothing
// until someone listens.
class TLiveTextAccessible final : public QAccessibleWidget {
public:
    TLiveTextAccessible(QWidget* widget, std::function<QString()> shown);

    QString text(QAccessible::Text t) const override;

private:
    std::function<QString()> shown_;
};

// The accessibility factory of a widget class that tells its text through `Shown`.
template <class Widget, QString (Widget::*Shown)() const>
QAccessibleInterface* LiveTextFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<Widget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    return new TLiveTextAccessible(widget, [widget] { return (widget->*Shown)(); });
}
