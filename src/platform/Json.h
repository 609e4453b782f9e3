#pragma once
// JSON for the whole game: generic trees, and records to and from JSON through one field
// table per record type (see platform/json/FieldTable.h for declaring one and
// platform/json/JsonValue.h for how each member type is read and written).
//
//   Zone zone;
//   std::string error;
//   if (!ReadRecord(json, zone, &error)) AddToLog(error);   // "Zone.ZoneID: expected a number, got string"
//   OrderedJson out = WriteRecord(zone);                    // keys in table order
//
// A record of a kind picked at run time is read into the object already made for that kind:
//   auto card = std::make_unique<EnemyCard>(); ReadRecord(json, *card, &error);
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/IsoDate.h"
#include "platform/JsonFwd.h"
#include "platform/json/FieldTable.h"
#include "platform/json/JsonReadError.h"
#include "platform/json/JsonRepair.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonValue.h"
#include "platform/json/ListString.h"

namespace delvyn {

// Reads one record from a JSON object. The error text starts with recordName, or the
// table's name when none is given. On failure out may be partly filled; discard it.
template <JsonRecord T>
bool ReadRecord(const Json& in, T& out, std::string* error = nullptr, std::string_view recordName = {}) {
    JsonReadError failure;
    if (T::Fields().Read(in, out, failure)) return true;
    if (error) *error = failure.Text(recordName.empty() ? std::string_view(T::Fields().Name()) : recordName);
    return false;
}

// Reads a JSON array of records, replacing out only when every element reads. Errors read
// "<listName>[3].ZoneID: ..." (listName defaults to the table's name).
template <JsonRecord T>
bool ReadRecordList(const Json& array, std::vector<T>& out, std::string* error = nullptr, std::string_view listName = {}) {
    JsonReadError failure;
    std::vector<T> records;
    if (!array.is_array()) {
        failure.message = ExpectedButGot("an array", array);
    } else if (ReadValue(array, records, failure)) {
        out = std::move(records);
        return true;
    }
    if (error) *error = failure.Text(listName.empty() ? std::string_view(T::Fields().Name()) : listName);
    return false;
}

// Parses text and reads one record from it; malformed text is an error, not a throw.
template <JsonRecord T>
bool ReadRecordText(std::string_view text, T& out, std::string* error = nullptr, std::string_view recordName = {}) {
    std::optional<Json> parsed = ParseJson(text);
    if (!parsed) {
        if (error) {
            std::string_view name = recordName.empty() ? std::string_view(T::Fields().Name()) : recordName;
            *error = std::string(name) + (name.empty() ? "" : ": ") + "not well-formed JSON";
        }
        return false;
    }
    return ReadRecord(*parsed, out, error, recordName);
}

// Reads one record, repairing what does not read: each bad value is taken out so that its member
// keeps its starting value, and "<recordName><path>: <why>" is added to `repaired`. A bad value
// under one of the `required` top-level keys (an identity the record cannot do without), a
// document that is not an object, or more than MAX_REPAIRS bad values refuse the record: false
// with `error`, and out is left as it was.
inline constexpr int MAX_RECORD_REPAIRS = 64;
template <JsonRecord T>
bool ReadRecordRepairing(Json document, T& out, std::vector<std::string>& repaired, std::string* error = nullptr,
                         std::initializer_list<std::string_view> required = {}, std::string_view recordName = {}) {
    const std::string_view name = recordName.empty() ? std::string_view(T::Fields().Name()) : recordName;
    std::vector<std::string> repairs;
    for (int attempt = 0; attempt <= MAX_RECORD_REPAIRS; ++attempt) {
        T record{};
        JsonReadError failure;
        if (T::Fields().Read(document, record, failure)) {
            out = std::move(record);
            repaired.insert(repaired.end(), repairs.begin(), repairs.end());
            return true;
        }
        bool isRequired = false;
        for (std::string_view key : required) isRequired = isRequired || EqualsIgnoreCase(FirstKeyOf(failure.path), key);
        if (isRequired || attempt == MAX_RECORD_REPAIRS || !EraseAtPath(document, failure.path)) {
            if (error) *error = failure.Text(name);
            return false;
        }
        repairs.push_back(failure.Text(name));
    }
    return false;
}

template <JsonRecord T>
bool ReadRecordTextRepairing(std::string_view text, T& out, std::vector<std::string>& repaired,
                             std::string* error = nullptr, std::initializer_list<std::string_view> required = {},
                             std::string_view recordName = {}) {
    std::optional<Json> parsed = ParseJson(text);
    if (!parsed) {
        if (error) {
            std::string_view name = recordName.empty() ? std::string_view(T::Fields().Name()) : recordName;
            *error = std::string(name) + (name.empty() ? "" : ": ") + "not well-formed JSON";
        }
        return false;
    }
    return ReadRecordRepairing(std::move(*parsed), out, repaired, error, required, recordName);
}

template <JsonRecord T>
OrderedJson WriteRecord(const T& record) {
    return T::Fields().Write(record);
}

template <JsonRecord T>
OrderedJson WriteRecordList(const std::vector<T>& records) {
    return WriteValue(records);
}

// Compact JSON text of a record.
template <JsonRecord T>
std::string WriteRecordText(const T& record) {
    return ToJsonText(WriteRecord(record));
}

}  // namespace delvyn
