#pragma once
// Compact JSON text written straight into a string, without building a tree first: for records
// saved often (the player profile is written after every change). The text is the same, byte for
// byte, as ToJsonText of the equivalent tree: no spaces, strings escaped the same way (invalid
// UTF-8 replaced), dates as IsoDate::Format writes them.
//
//   JsonTextWriter out(text);
//   out.BeginObject();
//   out.Key("ZoneID"); out.Int(3);
//   out.Key("Name"); out.String(name);
//   out.EndObject();
//
// Commas are placed by the writer; the caller only has to open and close what it starts.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace delvyn {

class JsonTextWriter {
public:
    // Appends to out, which the caller may reuse between records to keep its capacity.
    explicit JsonTextWriter(std::string& out) : text(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    // A key the caller knows needs no escaping (letters and digits only), written as it stands.
    void PlainKey(std::string_view key);

    void Int(long long value);
    // PlainKey then Int in one go: a record's many numbers are written in one append each.
    void PlainKeyInt(std::string_view key, long long value);
    void Null();
    void String(std::string_view value);
    void String(const std::optional<std::string>& value);
    void Date(DateTime value);

private:
    // The comma before a value, unless it is the first of its object or array or follows its key.
    void Separate();
    void AppendEscaped(std::string_view value);

    std::string& text;
    bool needComma = false;
    bool afterKey = false;
};

}  // namespace delvyn
