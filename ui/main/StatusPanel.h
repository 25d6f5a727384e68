#pragma once

#include <QFrame>
#include <QString>

// One sunken text panel of the status bar. The live clock writes panel 0 up to a
// thousand times a second; the panel keeps every text written but repaints at most
// once per display frame.
class StatusPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusPanel)

public:
    StatusPanel(Qt::Alignment alignment, const QString& text, QWidget* parent);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment alignment_;
    QString text_;
};
