/*
 * Turns nested JSON objects into arrays of key-value pairs, recursing through objects only, so
 * arrays stay untouched.
 */
#include "model/utils.h"

ordered_json dictToList(const ordered_json& record)
{
    if (!record.is_object())
        return record;
    ordered_json list = ordered_json::array();
    for (const auto& [key, value] : record.items())
        list.push_back(ordered_json::array({key, dictToList(value)}));
    return list;
}
