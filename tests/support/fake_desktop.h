/*
 * Stands in for the Desktop interface in tests, without opening a window or a dialog. A test fills
 * the answer queues and, if needed, the two hooks, runs the code under test, and then reads the
 * recorded calls from the public members. A question or file dialog that finds its queue empty
 * fails the test but still returns a cancelling result, so the flow under test can finish.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace orb7::test {

// A scripted Desktop: questions and file dialogs are answered from queues, every call is
// recorded. An OK-only box needs no scripted answer.
class FakeDesktop : public Desktop {
  public:
    std::deque<Answer> answers;
    // Open and save dialogs share this queue, so names must be queued in the order the dialogs
    // appear. An empty optional is a dialog that yields no name.
    std::deque<std::optional<std::string>> fileNames;

    std::vector<MessageRequest> messages;
    std::vector<FileRequest> openRequests;
    std::vector<FileRequest> saveRequests;
    std::array<std::string, 3> status;
    std::map<int, bool> checked;
    // Holds the last state set for each control. Reading a missing key with [] gives false and
    // inserts it, so a test that no call was made has to use empty() or count().
    std::map<Control, bool> enabled;
    std::string codeField;
    std::vector<Rect> invalidated;
    int repaints = 0;
    std::vector<std::string> urls;
    bool ended = false;
    int helpDialogs = 0;
    int authorDialogs = 0;
    // Every call in order, one short line each, for flows whose order matters.
    std::vector<std::string> log;

    std::function<void()> onRepaint;
    std::function<std::optional<Raster>(const Rect&)> onCapture;

    Answer messageBox(const MessageRequest& request) override {
        messages.push_back(request);
        log.push_back("message " + request.caption + ": " + request.text);
        // Returns before the queue is touched, so an OK box between two questions does not use up
        // an answer.
        if (request.buttons == Buttons::Ok) return Answer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << request.text;
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }

    std::optional<std::string> openFileName(const FileRequest& request) override {
        openRequests.push_back(request);
        log.push_back("open " + request.title);
        return nextFileName(request);
    }

    std::optional<std::string> saveFileName(const FileRequest& request) override {
        saveRequests.push_back(request);
        log.push_back("save " + request.title + " [" + request.proposedName + "]");
        return nextFileName(request);
    }

    void setStatus(StatusField field, const std::string& text) override {
        status[static_cast<std::size_t>(field)] = text;
        log.push_back("status " + std::to_string(static_cast<int>(field)) + ": " + text);
    }
    // This call and the next three add no line to log; tests find their effect in the members they
    // set.
    void checkMenuItem(int id, bool on) override { checked[id] = on; }
    void enableControl(Control control, bool on) override { enabled[control] = on; }
    void setCodeField(const std::string& text) override { codeField = text; }
    void invalidate(const Rect& region) override { invalidated.push_back(region); }
    void repaintNow() override {
        ++repaints;
        log.push_back("repaint");
        // Runs after the count and the log entry, so calls made by the hook appear in log after
        // "repaint".
        if (onRepaint) onRepaint();
    }
    std::optional<Raster> captureClient(const Rect& rect) override {
        log.push_back("capture");
        // The hook may return an empty optional to play a failed capture. Without a hook the
        // result is a new raster of the requested size.
        if (onCapture) return onCapture(rect);
        return Raster(rect.width(), rect.height());
    }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void endWindow() override { ended = true; }
    void showHelpDialog() override { ++helpDialogs; }
    void showAuthorDialog() override { ++authorDialogs; }

    // The texts of all boxes shown so far.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages) texts.push_back(m.text);
        return texts;
    }

  private:
    std::optional<std::string> nextFileName(const FileRequest& request) {
        // An unscripted dialog is reported here, since calling front() on an empty deque is
        // undefined.
        if (fileNames.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.title;
            return std::nullopt;
        }
        auto name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

}  // namespace orb7::test
