#pragma once
// The list of JSON keys of one record type and how each maps onto a member. Each record
// declares one, built once on first use:
//
//   const FieldTable<Zone>& Zone::Fields() {
//       static const FieldTable<Zone> table = FieldTable<Zone>("Zone")
//           .Add("ZoneID", &Zone::ZoneID)
//           .Add("BackgroundKey", &Zone::BackgroundKey);
//       return table;
//   }
//
// A derived record starts from its base's table with Include(Base::Fields()), so every kind
// shares the base keys in the base's order. Reading matches keys ignoring letter case in one
// pass over the object's keys (an index of lowercased keys is built with the table); absent
// keys leave members untouched, unknown keys are ignored. Writing emits fields in table order.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/FieldCodec.h"
#include "platform/json/JsonReadError.h"
#include "platform/json/JsonValue.h"

namespace delvyn {

template <class T>
class FieldTable {
public:
    using ReadFn = std::function<bool(const nlohmann::json& in, T& out, JsonReadError& error)>;
    using WriteFn = std::function<nlohmann::ordered_json(const T& value)>;

    // The name starts error texts ("Zone.ZoneID: ...") unless the caller gives another.
    explicit FieldTable(std::string_view recordName = {}) : name(recordName) {}

    // A member of T (or of a base of T) under the given key. Adding a key that is already in
    // the table (ignoring case) replaces that field in place, so a kind can redefine a base key.
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldTable& Add(std::string_view key, M C::*member) {
        return AddCustom(
            key,
            [member](const nlohmann::json& in, T& out, JsonReadError& error) { return ReadValue(in, out.*member, error); },
            [member](const T& value) { return WriteValue(value.*member); });
    }

    // A member read and written by its own codec.
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldTable& Add(std::string_view key, M C::*member, FieldCodec<M> codec) {
        return AddCustom(
            key,
            [member, read = std::move(codec.read)](const nlohmann::json& in, T& out, JsonReadError& error) {
                return read(in, out.*member, error);
            },
            [member, write = std::move(codec.write)](const T& value) { return write(value.*member); });
    }

    // Every field of a base record's table, in its order.
    template <class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) FieldTable& Include(const FieldTable<B>& base) {
        for (const auto& field : base.Entries()) {
            AddCustom(
                field.key,
                [read = field.read](const nlohmann::json& in, T& out, JsonReadError& error) {
                    return read(in, static_cast<B&>(out), error);
                },
                [write = field.write](const T& value) { return write(static_cast<const B&>(value)); });
        }
        return *this;
    }

    // A key with hand-written reading and writing of the whole record.
    FieldTable& AddCustom(std::string_view key, ReadFn read, WriteFn write) {
        std::string lower = ToLower(key);
        auto found = index.find(lower);
        if (found != index.end()) {
            fields[found->second] = Field{std::string(key), std::move(read), std::move(write)};
            return *this;
        }
        index.emplace(std::move(lower), fields.size());
        fields.push_back(Field{std::string(key), std::move(read), std::move(write)});
        return *this;
    }

    const std::string& Name() const { return name; }

    // Reads a JSON object into out. On failure error names the key ("." + key + nested path)
    // and out may be partly filled.
    bool Read(const nlohmann::json& in, T& out, JsonReadError& error) const {
        if (!in.is_object()) {
            error.message = ExpectedButGot("an object", in);
            return false;
        }
        std::string lower;
        for (const auto& [key, value] : in.items()) {
            lower.assign(key);
            LowerInPlace(lower);
            auto found = index.find(lower);
            if (found == index.end()) continue;
            const Field& field = fields[found->second];
            if (!field.read(value, out, error)) {
                error.Prepend("." + field.key);
                return false;
            }
        }
        return true;
    }

    nlohmann::ordered_json Write(const T& value) const {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        // Keys are unique by construction; appending skips ordered_json's linear key search.
        auto& members = out.get_ref<nlohmann::ordered_json::object_t&>();
        members.reserve(fields.size());
        for (const Field& field : fields) members.emplace_back(field.key, field.write(value));
        return out;
    }

    struct Field {
        std::string key;
        ReadFn read;
        WriteFn write;
    };
    const std::vector<Field>& Entries() const { return fields; }

private:
    static void LowerInPlace(std::string& text) {
        // ASCII only: keys are identifiers, and the locale must not change how they match.
        for (char& c : text) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
    }
    static std::string ToLower(std::string_view text) {
        std::string lower(text);
        LowerInPlace(lower);
        return lower;
    }

    std::string name;
    std::vector<Field> fields;
    std::unordered_map<std::string, std::size_t> index;
};

}  // namespace delvyn
