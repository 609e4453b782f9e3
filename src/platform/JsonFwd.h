#pragma once
// The JSON names a header needs when it only passes documents by reference or declares a record's
// field table (static const FieldTable<T>& Fields();). The JSON library itself stays in the .cpp
// files that read and write, through platform/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace delvyn {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class T>
class FieldTable;

}  // namespace delvyn
