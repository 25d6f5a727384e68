#pragma once

#include <QObject>
#include <QWindow>

#include <cstddef>
#include <functional>
#include <memory>

class GlobalKeys;
class PortalShortcuts;
struct TCommandCall;

// Option ▸ Global Shortcuts while it is on: the commands' keys for the whole desktop. On a
// Wayland session whose desktop portal offers GlobalShortcuts they are bound through the
// portal, which sees every program's keys; elsewhere they are grabbed as the window system
// allows (X11: on the root window, which on Wayland sees only X11 programs' keys; Windows:
// hot keys). The desktop lists each key with `describe` of its command; a press runs `pressed`
// with its index into KeyedCommands(); what the user should know of the keys goes to `say`,
// as the long part of a hint.
class DesktopKeys final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopKeys)

public:
    DesktopKeys(WId window, std::function<QString(const TCommandCall& call)> describe,
                std::function<void(std::size_t index)> pressed,
                std::function<void(const QString& notice)> say);
    ~DesktopKeys() override;

private:
    void GrabKeys();
    void BindThroughThePortal();

    WId window_;
    std::function<QString(const TCommandCall& call)> describe_;
    std::function<void(std::size_t index)> pressed_;
    std::function<void(const QString& notice)> say_;
    std::unique_ptr<GlobalKeys> grabbed_;
#ifndef Q_OS_WIN
    std::unique_ptr<PortalShortcuts> portal_;
#endif
};
