// A RandomSource that returns chosen picks in order and records the table size
// of every draw, so a name is fully determined by its script.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "Engine.h"

class ScriptedRandom final : public skaldrun::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> picks = {})
        : picks_(std::move(picks))
    {
    }

    int draw(int n) override
    {
        sizes_.push_back(n);
        if (next_ >= picks_.size()) {
            ADD_FAILURE() << "draw " << next_ + 1 << " over " << n << " was not scripted";
            return 0;
        }
        const int pick = picks_[next_++];
        EXPECT_TRUE(pick >= 0 && pick < n) << "scripted pick " << pick << " is outside a table of " << n;
        return pick;
    }

    const std::vector<int>& sizes() const { return sizes_; }

private:
    std::vector<int> picks_;
    std::size_t next_ = 0;
    std::vector<int> sizes_;
};
