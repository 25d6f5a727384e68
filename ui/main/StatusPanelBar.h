#pragma once

#include <QFrame>
#include <QList>

class StatusPanel;

// A status bar of fixed-width text panels from the start edge (the right one in a
// right-to-left language), 19 px high.
class StatusPanelBar final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusPanelBar)

public:
    explicit StatusPanelBar(QWidget* parent = nullptr);

    void AddPanel(int width, Qt::Alignment alignment, const QString& text = {});
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    int PanelWidth(int index) const;
    void SetPanelWidth(int index, int width);
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // What the panel is for, told to screen readers along with its text.
    void SetPanelDescription(int index, const QString& description);
    // A panel whose text reads left to right in every language, as a window handle does.
    void KeepLeftToRight(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();

    QList<StatusPanel*> panels_;
    QList<int> widths_;
};
