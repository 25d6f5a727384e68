#pragma once

#include <optional>

class QObject;

// The Tag of a command's sender: the watch number, divisor, percentage or priority
// that the component carries. None when the sender is not a component with a Tag.
std::optional<int> TagOf(const QObject* sender);

void SetTag(QObject* component, int tag);
