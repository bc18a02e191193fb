// The one reader of the program's long options: "--name VALUE" and
// "--name=VALUE", flags without a value, "--" to end the options, and a
// typo answered with the closest option the program knows.
#pragma once

#include "core/Result.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// An argument as the reader sees it: "--size=64x48" is the name "--size"
// with the value "64x48"; "--size" alone has no value.
struct SplitArgument {
    std::string_view name;
    std::optional<std::string_view> value;
};

SplitArgument SplitOption(std::string_view argument);

// The argument that ends the options: everything after it is a value, even
// when it begins with "-".
inline constexpr std::string_view kEndOfOptions = "--";

// Whether `argument` reads as an option rather than as a value: "--name" or
// "-" followed by a letter. "-", "-5,0,0" and "-0.5" are values.
bool LooksLikeOption(std::string_view argument);

// Whether --help or -h stands anywhere before "--".
bool AsksForHelp(std::span<const std::string_view> arguments);

// The number of single-character edits (insert, delete, replace, or swap of
// two neighbours) that turn `a` into `b`: "--comapre" is one from
// "--compare".
std::size_t EditDistance(std::string_view a, std::string_view b);

// The name among `known` fewest edits away from `name`, the first of
// those as near; nothing when `known` is empty.
std::optional<std::string_view> ClosestOption(std::string_view name, std::span<const std::string_view> known);

// "unknown option "--comapre"; the closest is --compare." for a --long
// option that is not among `known`.
std::string UnknownOptionMessage(std::string_view name, std::span<const std::string_view> known);

// The first "--name" before "--" that is not among `known`, as
// UnknownOptionMessage tells it; nothing when there is none.
std::optional<std::string> FirstUnknownOption(
    std::span<const std::string_view> arguments, std::span<const std::string_view> known);

// The first argument after "--" that names one of the `known` options
// ("--scene" or "--scene=s"): it is taken as a value there, which is
// seldom what was meant, and worth a warning.
std::optional<std::string_view> OptionAfterTheEnd(
    std::span<const std::string_view> arguments, std::span<const std::string_view> known);

// One option of a table: its name and whether a value follows it.
struct OptionName {
    std::string_view name;
    bool takesValue = true;
    // The arguments after its value that are not options are its values too,
    // as a shell glob gives them ("--compare submissions/*/").
    bool takesSeveral = false;
};

// What the reader found: each option given, by its table entry, with its
// value (empty for a flag), in the order given.
struct GivenOption {
    std::string_view name;
    std::string_view value;
};

// Reads `arguments` by `table`. An option named twice, an unknown option,
// an option without its value and a value that looks like an option are
// refused, with a sentence that says why. A value that
// begins with "-" is written joined ("--write-scene=-x") or after "--",
// where the options that still wait for a value take the arguments in
// order and an option that takes several takes every one left. --help and
// -h are skipped: they are looked for before reading. An option that takes
// several is given once for each of its values.
core::Result<std::vector<GivenOption>> ReadOptions(
    std::span<const std::string_view> arguments, std::span<const OptionName> table);

}  // namespace cli
