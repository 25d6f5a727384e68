#pragma once

#include <QString>

// Where the program says things to the user in passing: the hint panel of the status bar,
// where hints are shown. A notice stays like a hint until the next hint replaces it.
class IHintPanel {
public:
    virtual ~IHintPanel() = default;
    // Shows the long part of a hint ("short|long", or the whole of a plain one).
    virtual void DisplayHint(const QString& hint) = 0;
    virtual QString CurrentHint() const = 0;
};
