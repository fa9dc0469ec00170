// Plays through a match the way a person at the keyboard would: it looks at
// the screen at every key read or poll and types what the screen asks for.
// Names at the name prompts, a key at the continue prompt, the right paddle's
// keys during a rally (following or avoiding the ball as it is drawn), the
// answers at the results and in the quit dialog.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/match_rig.h"

namespace testing_match {

enum class Steer { Win, Lose, Idle };

class ScreenPlayer {
public:
    explicit ScreenPlayer(host::HeadlessHost& host) : host_(host) {
        host_.onInput = [this](host::HeadlessHost&) { Look(); };
        host_.onSleep = [this](host::HeadlessHost&, std::uint32_t waitedUs) { Slept(waitedUs); };
    }

    std::deque<std::string> names;  // typed at the name prompts, in turn
    // The answer to a result question ("[P]lay Again..." or "Would you like...").
    std::function<char(const std::string& resultLine, const std::string& question)> answer =
        [](const std::string&, const std::string&) { return 'n'; };
    // How the right paddle (player two's keys) and, in two-player mode, the
    // left paddle (player one's keys) play rally number n (from 0).
    std::function<Steer(int rally)> rightSteer = [](int) { return Steer::Win; };
    std::function<Steer(int rally)> leftSteer = [](int) { return Steer::Idle; };
    // Esc at this frame of a rally (counted from 1 in each rally), and the
    // dialog's answers in turn: 'q' quit, 'c' continue.
    int escAtFrame = 0;
    int escInRally = -1;  // -1: every rally
    std::deque<char> dialogAnswers;
    // Called at the first frame of each rally, before the player's keys.
    std::function<void(int rally)> onRallyStart;
    // Called at every frame of a rally (frames counted from 1), before the player's keys.
    std::function<void(int rally, int frame)> onFrame;
    // Called at each continue prompt, with the screen as it is.
    std::function<void(const pc::CellMemory&)> onPrompt;

    // What was seen, in order: "name:...", "prompt:<row 1 caption>",
    // "rally:<left name>|<right name>|<left score>|<right score>",
    // "announce:<result line>|<prepare line>", "result:<result line>|<question>", "dialog".
    std::vector<std::string> log;
    std::vector<std::uint32_t> rallyWaitsUs;  // frame waits seen while a rally was on screen
    int rallies = 0;
    int untidyFadeIns = 0;  // sleeps during a field's fade-in with something else left on it

    // The keys each side plays with: up, stop, down.
    std::array<std::uint8_t, 3> rightKeys = {'8', '5', '2'};
    std::array<std::uint8_t, 3> leftKeys = {'q', 'a', 'z'};

private:
    bool Empty() const { return !host_.Machine().KeyQueued(); }
    void Push(std::uint8_t c) { host_.Machine().PushKey(host::CharKey(c)); }
    std::string At(int column, int row, int len) const { return Text(host_, column, row, len); }

    bool FieldShown() const {
        for (int c = 2; c <= 79; ++c)
            if (host_.CharAt(c, 2) != 223 || host_.CharAt(c, 24) != 220) return false;
        return true;
    }

    void Look() {
        if (FieldShown()) {
            Rally();
            return;
        }
        inRally_ = false;
        if (!Empty()) return;
        if (At(52, 5, 6) == "Enter " && At(52, 8, 2) == ": " && host_.Machine().CursorColumn() == 53 &&
            host_.Machine().CursorRow() == 7) {
            log.push_back("name:" + Trimmed(At(52, 5, 28)));
            const std::string name = names.empty() ? std::string("Ann") : names.front();
            if (!names.empty()) names.pop_front();
            for (const char c : name) Push(static_cast<std::uint8_t>(c));
            Push(pc::chr::kEnter);
            return;
        }
        if (At(30, 25, 25) == "Press any key to continue") {
            log.push_back("prompt:" + Trimmed(At(1, 1, 17)));
            if (onPrompt) onPrompt(host_.Machine().Cells());
            Push(' ');
            return;
        }
        if (At(9, 7, 4) == "quit" && At(19, 7, 8) == "continue") {
            log.push_back("dialog");
            const char a = dialogAnswers.empty() ? 'q' : dialogAnswers.front();
            if (!dialogAnswers.empty()) dialogAnswers.pop_front();
            if (a == 'c') host_.Machine().PushKey(pc::KeyEvent{pc::chr::kNone, pc::scan::kRight});
            Push(pc::chr::kEnter);
            return;
        }
        const std::string question = At(5, 8, 29);
        if (question.rfind("[P]lay Again [N]ext Opponent", 0) == 0 || question == "Would you like to play again?") {
            const std::string resultLine = Trimmed(At(5, 6, 31));  // the message panel ends at column 35
            const std::string q = Trimmed(question);
            log.push_back("result:" + resultLine + "|" + q);
            Push(static_cast<std::uint8_t>(answer(resultLine, q)));
        }
    }

    void Slept(std::uint32_t waitedUs) {
        if (FieldShown() && inRally_ && waitedUs != 20000) rallyWaitsUs.push_back(waitedUs);
        if (FieldShown() && !inRally_ && host_.Machine().Dac().Entry(63).red < 63) {
            // The field fading in before a rally: nothing of the screen before it is left.
            for (int r = 3; r <= 23; ++r)
                for (int c = 3; c <= 78; ++c)
                    if (host_.CharAt(c, r) != ' ' && host_.CharAt(c, r) != 254) {
                        ++untidyFadeIns;
                        return;
                    }
        }
        const std::string prepare = Trimmed(At(9, 8, 27));
        if (prepare.rfind("Prepare For Round ", 0) == 0 && prepare != lastPrepare_) {
            lastPrepare_ = prepare;
            std::string result = Trimmed(At(5, 6, 31));
            const std::string name = Trimmed(At(11, 5, 25));
            if (!name.empty()) result = name + "/" + result;
            log.push_back("announce:" + result + "|" + prepare);
        }
        if (prepare.rfind("Prepare For Round ", 0) != 0) lastPrepare_.clear();
    }

    void Rally() {
        if (!inRally_) {
            inRally_ = true;
            frame_ = 0;
            prevX_ = 0;
            // The score line as the rally starts: names and scores.
            log.push_back("rally:" + Trimmed(At(1, 1, 19)) + "|" + Trimmed(At(55, 1, 20)) + "|" +
                          Trimmed(At(21, 1, 5)) + "|" + Trimmed(At(76, 1, 5)));
            if (onRallyStart) onRallyStart(rallies);
            ++rallies;
        }
        ++frame_;
        if (onFrame) onFrame(rallies - 1, frame_);
        if (!Empty()) return;
        const int rally = rallies - 1;
        if (escAtFrame > 0 && frame_ == escAtFrame && (escInRally < 0 || escInRally == rally)) {
            Push(pc::chr::kEsc);
            return;
        }
        int x = 0, y = 0;
        for (int r = 3; r <= 23 && !x; ++r)
            for (int c = 1; c <= 80; ++c)
                if (host_.CharAt(c, r) == 254) {
                    x = c;
                    y = r;
                    break;
                }
        if (!x) return;  // just returned: the paddle covers the ball for a frame
        const int px = prevX_, py = prevY_;
        prevX_ = x;
        prevY_ = y;
        if (!px) return;
        const int dx = x > px ? 1 : -1;
        const int dy = y > py ? 1 : y < py ? -1 : (y == 23 ? -1 : 1);
        const Steer right = rightSteer(rally), left = leftSteer(rally);
        if (left != Steer::Idle && (dx < 0 || right == Steer::Idle))
            Push(KeyFor(left, PaddleTop(2), Arrival(x, y, dx, dy, 2), leftKeys[0], leftKeys[1], leftKeys[2]));
        else if (right != Steer::Idle)
            Push(KeyFor(right, PaddleTop(79), Arrival(x, y, dx, dy, 79), rightKeys[0], rightKeys[1], rightKeys[2]));
    }

    int PaddleTop(int column) const {
        for (int r = 3; r <= 20; ++r)
            if (host_.CharAt(column, r) == 219 && host_.CharAt(column, r + 3) == 219) return r;
        return 12;
    }

    // The row the ball will be on when it reaches `column` (bouncing as the
    // game bounces it); its current row when it is moving away.
    static int Arrival(int x, int y, int dx, int dy, int column) {
        if ((column - x) * dx <= 0) return y;
        while (x != column) {
            x += dx;
            y += dy;
            if (y == 24) {
                y = 23;
                dy = -1;
            } else if (y == 2) {
                y = 3;
                dy = 1;
            }
        }
        return y;
    }

    static std::uint8_t KeyFor(Steer steer, int top, int row, std::uint8_t up, std::uint8_t stop, std::uint8_t down) {
        int target = row - 1;
        if (steer == Steer::Lose) target = row < 12 ? 20 : 3;
        target = target < 3 ? 3 : target > 20 ? 20 : target;
        if (top < target) return down;
        if (top > target) return up;
        return stop;
    }

    host::HeadlessHost& host_;
    bool inRally_ = false;
    int frame_ = 0;
    int prevX_ = 0, prevY_ = 0;
    std::string lastPrepare_;
};

}  // namespace testing_match
