#pragma once

#include <cstdint>

#include "platform/PerformanceCounter.h"

// A counter the test sets: every reading returns Now and then advances it by Step.
class FakeCounter final : public IPerformanceCounter {
public:
    std::int64_t Now = 1'000;
    std::int64_t Step = 0;
    std::int64_t Frequency = 10'000'000;
    int Readings = 0;

    std::int64_t QueryPerformanceCounter() override {
        ++Readings;
        const std::int64_t reading = Now;
        Now += Step;
        return reading;
    }
    std::int64_t QueryPerformanceFrequency() override { return Frequency; }
};
