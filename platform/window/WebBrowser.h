#pragma once

#include <QObject>
#include <functional>
#include <string>

// Opens web pages in the user's browser and learns, later, whether a program opened them.
// Opening never waits on the calling thread: a browser may take seconds to come up.
class WebPageOpener final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPageOpener)

public:
    using Opened = std::function<void(bool opened)>;

    WebPageOpener() = default;
    // Pages still being opened are let go: their browsers stay, no answer comes.
    ~WebPageOpener() override;

    // Starts opening `url`; `opened` runs later on this thread with the answer: false when
    // no program could open the page.
    void Open(const std::string& url, Opened opened);
};
