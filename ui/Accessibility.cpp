#include "ui/Accessibility.h"

#include <algorithm>
#include <vector>

void EnsureAccessibleFactory(QAccessible::InterfaceFactory factory) {
    // Controls are made on the GUI thread only.
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end()) {
        return;
    }
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}
