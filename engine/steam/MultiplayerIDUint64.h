// MultiplayerIDUint64: an identity that is one unsigned 64-bit number (a Steam id).
//
// Equal when the numbers are equal; ordered as unsigned numbers. Compared with an identity of
// another kind it is neither equal nor less.
#pragma once

#include "engine/steam/MultiplayerID.h"

#include <cstdint>

class MultiplayerIDUint64 : public MultiplayerID {
public:
    explicit MultiplayerIDUint64(uint64_t value) : m_value(value) {}

    bool Equals(const MultiplayerID& other) const override;
    bool LessThan(const MultiplayerID& other) const override;

    uint64_t GetValue() const { return m_value; }

private:
    uint64_t m_value;
};
