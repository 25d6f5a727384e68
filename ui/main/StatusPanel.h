#pragma once

#include <QFrame>
#include <QString>

// One sunken text panel of the status bar. The live clock writes panel 0 up to a
// thousand times a second; the panel keeps every text written but repaints at most
// once per display frame. A text may carry shorter forms of itself (see StatusNotices.h);
// one longer than the panel in all its forms shows as much as fits, cut where a word ends,
// and whole in the panel's tooltip and to screen readers.
class StatusPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusPanel)

public:
    StatusPanel(Qt::Alignment alignment, const QString& text, QWidget* parent);

    // The whole text, without its shorter forms.
    QString Text() const;
    void SetText(const QString& text);
    // What the panel shows of its text: all of it, or its longest shorter form that fits, or,
    // when none does, as much as fits of what matters. A path or address at its end loses
    // folders from its middle, so that the words before it and its file stay whole; a
    // sentence keeps its first words, which say what happened.
    QString ShownText() const;
    Qt::Alignment alignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect TextRect() const;
    int TextFlags() const;
    int TextWidth() const;
    QRect ChangedArea(const QString& before, const QString& after) const;
    // What of the text fits the panel as it is now; the clock's text is fitted once a write,
    // not again for each paint.
    QString Fitted() const;
    void Refit();
    void UpdateToolTip();

    Qt::Alignment alignment_;
    QString text_;
    QString shown_;  // Fitted(), kept
};
