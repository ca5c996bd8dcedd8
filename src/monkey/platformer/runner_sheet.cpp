/*
 * Expands a table of poses into the runner's sequences, each entry giving one to the right and its
 * mirror to the left. Those to the right all come before those to the left.
 */
#include "monkey/platformer/runner_sheet.hpp"

#include <array>

namespace qdl::platformer {
namespace {

struct Pose {
    std::string_view right;
    std::string_view left;
    int row;    ///< from 1
    int frames; ///< from the row's first cell
    Millis rightTime;
    Millis leftTime;
};

// Standing to the left takes twice as long a pass as to the right.
constexpr std::array poses{
    Pose{sequences::standRight, sequences::standLeft, 1, 5, 200ms, 400ms},
    Pose{sequences::walkRight, sequences::walkLeft, 2, 8, 400ms, 400ms},
    Pose{sequences::runRight, sequences::runLeft, 4, 4, 200ms, 200ms},
    Pose{sequences::jumpRight, sequences::jumpLeft, 5, 4, 300ms, 300ms},
};

} // namespace

std::vector<Sequence> runnerSequences() {
    std::vector<Sequence> right;
    std::vector<Sequence> left;
    for (const Pose& pose : poses) {
        const int first = (pose.row - 1) * cellsInRow + 1;
        right.push_back({std::string(pose.right), frameRun(first, pose.frames), pose.rightTime});
        // Row 2 has `first` 17, so walking right starts at cell 17, while walking left counts from
        // 32 down to 25.
        std::vector<int> mirrored;
        for (int step = 0; step < pose.frames; ++step)
            mirrored.push_back(first + cellsInRow - 1 - step);
        left.push_back({std::string(pose.left), mirrored, pose.leftTime});
    }
    right.insert(right.end(), left.begin(), left.end());
    return right;
}

} // namespace qdl::platformer
