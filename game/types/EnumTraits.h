// One table per game enum, naming every value in order. The player record stores the numbers,
// content files and the save tools use the names, and all of them must agree on which values the
// game has: a number or a name outside the table is one the game does not know, never a member.
//
// An enum joins by giving EnumMembers a table of its own, beside the enum:
//
//   template <>
//   struct EnumMembers<LevelResult> {
//       static constexpr std::array<EnumMember<LevelResult>, 2> kMembers{{
//           {LevelResult::Win, "Win"}, {LevelResult::Lose, "Lose"}}};
//   };
//
// and EnumTraits<LevelResult> answers the rest. The table must list every member exactly once, in
// increasing order of value, each under its own name; the build refuses a table out of order or
// with a name twice.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hunt {

template <class E>
struct EnumMember {
    E value;
    const char* name;
};

/// One per enum, holding `static constexpr std::array<EnumMember<E>, N> kMembers`.
template <class E>
struct EnumMembers;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumMembers<E>::kMembers.size() } -> std::convertible_to<std::size_t>;
    { EnumMembers<E>::kMembers[0].value } -> std::convertible_to<E>;
};

namespace enum_detail {

template <class E>
constexpr std::underlying_type_t<E> Underlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <class Members>
constexpr bool InIncreasingOrder(const Members& members) {
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (!(Underlying(members[i - 1].value) < Underlying(members[i].value))) {
            return false;
        }
    }
    return true;
}

template <class Members>
constexpr bool NamesDistinctAndGiven(const Members& members) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == nullptr || std::string_view(members[i].name).empty()) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (std::string_view(members[i].name) == std::string_view(members[j].name)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace enum_detail

template <NamedEnum E>
struct EnumTraits {
    using Underlying = std::underlying_type_t<E>;

    static constexpr const auto& kMembers = EnumMembers<E>::kMembers;
    static constexpr std::size_t kCount = kMembers.size();
    static_assert(kCount > 0, "an enum table names at least one value");
    static_assert(enum_detail::InIncreasingOrder(EnumMembers<E>::kMembers),
                  "an enum table lists its values once each, in increasing order");
    static_assert(enum_detail::NamesDistinctAndGiven(EnumMembers<E>::kMembers),
                  "every value of an enum table has a name of its own");

    /// Every value, in enumeration order.
    static constexpr std::array<E, kCount> kValues = [] {
        std::array<E, kCount> values{};
        for (std::size_t i = 0; i < kCount; ++i) {
            values[i] = kMembers[i].value;
        }
        return values;
    }();
    static constexpr E kFirst = kMembers[0].value;
    static constexpr E kLast = kMembers[kCount - 1].value;
    /// Every number from first to last is a value, so "first..last" says exactly what exists.
    static constexpr bool kContiguous = static_cast<std::int64_t>(enum_detail::Underlying(kLast)) -
                                            static_cast<std::int64_t>(enum_detail::Underlying(kFirst)) ==
                                        static_cast<std::int64_t>(kCount) - 1;

    static constexpr Underlying ToInt(E value) { return enum_detail::Underlying(value); }

    /// Where the value sits in kMembers; nullopt for a number cast to E that is no member.
    static constexpr std::optional<std::size_t> IndexOf(E value) {
        if constexpr (kContiguous) {
            const auto offset = static_cast<std::int64_t>(ToInt(value)) - static_cast<std::int64_t>(ToInt(kFirst));
            if (offset < 0 || offset >= static_cast<std::int64_t>(kCount)) {
                return std::nullopt;
            }
            return static_cast<std::size_t>(offset);
        } else {
            for (std::size_t i = 0; i < kCount; ++i) {
                if (kMembers[i].value == value) {
                    return i;
                }
            }
            return std::nullopt;
        }
    }

    static constexpr bool Has(E value) { return IndexOf(value).has_value(); }

    /// The member's name ("Wolf_Head"); "?" for a value the enum does not have.
    static constexpr const char* Name(E value) {
        const std::optional<std::size_t> index = IndexOf(value);
        return index ? kMembers[*index].name : "?";
    }

    /// The value stored as `number`; nullopt when the game has no such value.
    static constexpr std::optional<E> FromInt(std::int64_t number) {
        for (const EnumMember<E>& member : kMembers) {
            if (std::cmp_equal(ToInt(member.value), number)) {
                return member.value;
            }
        }
        return std::nullopt;
    }

    /// The value of that exact name (case matters, as in content files); nullopt for any other text.
    static constexpr std::optional<E> FromName(std::string_view name) {
        for (const EnumMember<E>& member : kMembers) {
            if (name == member.name) {
                return member.value;
            }
        }
        return std::nullopt;
    }
};

}  // namespace hunt
