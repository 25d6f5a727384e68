#pragma once

#include <QAccessible>

// Makes one of the program's own painted controls known to screen readers: each
// control's constructor passes the factory for its own class. A factory is installed
// once, however many controls ask.
void EnsureAccessibleFactory(QAccessible::InterfaceFactory factory);
