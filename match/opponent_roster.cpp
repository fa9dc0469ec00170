/*
 * Serves the ladder's opponents from one constant table, ordered by falling error threshold, from
 * 65 down to 2, so each errs less than the last.
 */
#include "match/opponent_roster.h"

namespace match {

const OpponentRoster& Opponents() {
    static const OpponentRoster kRoster = {{
        {"Sir Lumpy Kettle", 65, 17},
        {"Blister Muffinry", 60, 18},
        {"Halbertine", 50, 14},
        {"Grimsoul", 45, 15},
        {"Wavecut", 30, 16},
        {"Amber Tusk", 25, 19},
        {"Nitrile", 20, 13},
        {"Basalt Fern", 15, 12},
        {"Lantern Keeper", 10, 21},
        {"Quill Vortexa", 2, 20},
    }};
    return kRoster;
}

}  // namespace match
