// The smithy building's state: paid in instalments of coins until it is bought. Plain stored
// record inside PlayerBuildings, so the payment progress survives restarts.
#pragma once

namespace hunt {

class SmithyData {
public:
    /// Paid in full.
    bool IsBuyed = false;
    /// Coins paid towards the smithy so far.
    int CollectedCoins = 0;

    void SetBuyed(bool _buyed) { IsBuyed = _buyed; }
    void AddCollectedCoins(int _collected) { CollectedCoins += _collected; }

    bool operator==(const SmithyData&) const = default;
};

}  // namespace hunt
