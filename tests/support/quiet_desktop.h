#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/desktop.h"

namespace orb7::test {

// A Desktop that answers questions from a queue (Cancel when it runs dry) and records only
// the status fields; for fuzzing and benchmarks, where a failed expectation has no place.
class QuietDesktop : public Desktop {
  public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> fileNames;
    std::string status[3];

    Answer messageBox(const MessageRequest& request) override {
        if (request.buttons == Buttons::Ok) return Answer::Ok;
        if (answers.empty()) return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> openFileName(const FileRequest&) override { return nextName(); }
    std::optional<std::string> saveFileName(const FileRequest&) override { return nextName(); }
    void setStatus(StatusField field, const std::string& text) override {
        status[static_cast<int>(field)] = text;
    }
    void checkMenuItem(int, bool) override {}
    void enableControl(Control, bool) override {}
    void setCodeField(const std::string&) override {}
    void invalidate(const Rect&) override {}
    void repaintNow() override {}
    std::optional<Raster> captureClient(const Rect& rect) override {
        return Raster(rect.width(), rect.height());
    }
    void openUrl(const std::string&) override {}
    void endWindow() override {}
    void showHelpDialog() override {}
    void showAuthorDialog() override {}

  private:
    std::optional<std::string> nextName() {
        if (fileNames.empty()) return std::nullopt;
        auto name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

}  // namespace orb7::test
