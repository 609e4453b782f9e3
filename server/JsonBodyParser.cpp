/*
 * Guards the JSON parser with a cheap scan. CheckShape walks the raw text once, tracking strings
 * and bracket depth without building anything, and throws RequestError at the first limit passed.
 * ParseObject runs it before the real parse, then refuses text that is not JSON or not an object.
 */
#include "JsonBodyParser.h"

#include "RequestError.h"

namespace delvyn::backend {

void JsonBodyParser::CheckShape(std::string_view body) const {
    if (body.size() > limits.maxBodyBytes) {
        throw RequestError("The request body is larger than " + std::to_string(limits.maxBodyBytes) + " bytes.");
    }
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    size_t stringStart = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        // Brackets inside a string are no nesting, and an escaped quote does not end it: "a\"]" is
        // one string of four raw bytes.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
                if (i - stringStart > limits.maxStringBytes) {
                    throw RequestError("The request holds a text longer than " + std::to_string(limits.maxStringBytes) +
                                       " bytes.");
                }
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            stringStart = i + 1;
        } else if (c == '{' || c == '[') {
            if (++depth > limits.maxDepth) {
                throw RequestError("The request body is nested deeper than " + std::to_string(limits.maxDepth) +
                                   " levels.");
            }
        } else if (c == '}' || c == ']') {
            // Surplus closers may take the depth below zero; judging them is left to the parser.
            --depth;
        }
    }
    // A string that is never closed misses the check in the loop, so it is measured here to the
    // end of the body.
    if (inString && body.size() - stringStart > limits.maxStringBytes) {
        throw RequestError("The request holds a text longer than " + std::to_string(limits.maxStringBytes) + " bytes.");
    }
}

nlohmann::ordered_json JsonBodyParser::ParseObject(std::string_view body) const {
    CheckShape(body);
    // The final false turns parse exceptions off; bad text comes back as a discarded value.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body, nullptr, false);
    if (parsed.is_discarded()) throw RequestError("The request body is not valid JSON.");
    if (!parsed.is_object()) throw RequestError("The request body must be a JSON object.");
    return parsed;
}

}  // namespace delvyn::backend
