#pragma once

#include <QList>

#include <nlohmann/json.hpp>

#include <utility>

using ordered_json = nlohmann::ordered_json;

// max when value is above max, min when below min, else value.
template <typename T>
constexpr T clip(T value, T min, T max)
{
    if (value > max)
        return max;
    if (value < min)
        return min;
    return value;
}

// Keeps the first occurrence of each element, in order.
template <typename List>
List removeDuplicates(const List& list)
{
    List out;
    out.reserve(list.size());
    for (const auto& e : list)
        if (!out.contains(e))
            out.append(e);
    return out;
}

// Turns a record into an ordered list of [key, value] pairs; nested records are turned
// the same way. Anything that is not an object is returned as it is.
ordered_json dictToList(const ordered_json& record);
