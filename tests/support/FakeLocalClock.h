#pragma once

#include "platform/LocalClock.h"

// A local clock the test sets; it counts how often it was read.
class FakeLocalClock final : public ILocalClock {
public:
    FakeLocalClock() = default;
    explicit FakeLocalClock(double value) : Value(value) {}

    double Value = 0.0;
    int Readings = 0;

    double Now() override {
        ++Readings;
        return Value;
    }
};
