#pragma once

#include <cstdint>
#include <memory>

// The evaluations a thread has computed lately, by position key. Quiescence reaches the same
// position by captures in another order again and again, and stores nothing in the shared table,
// so without this each of them is evaluated afresh. A slot keeps its last position only.
class EvalCache {
public:
    bool Find(uint64_t key, int32_t& eval) const
    {
        const Slot& slot = slots_[key & Mask];
        if (slot.key != key)
            return false;
        eval = slot.eval;
        return true;
    }
    void Keep(uint64_t key, int32_t eval) { slots_[key & Mask] = Slot { key, eval }; }

private:
    struct Slot {
        uint64_t key = 0; // 0 is no position's key in practice, so a fresh slot finds nothing
        int32_t eval = 0;
    };
    static constexpr uint64_t Size = uint64_t(1) << 13; // 128 KB, within the core's own cache
    static constexpr uint64_t Mask = Size - 1;
    std::unique_ptr<Slot[]> slots_ = std::make_unique<Slot[]>(Size);
};
