#pragma once

// Makes the program's own painted controls (readouts, LED indicators, status panels)
// known to screen readers. Their constructors call it; it does its work once.
void EnsureAccessibleFactory();
