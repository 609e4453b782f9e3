/*
 * Reads the deployment settings from a JSON file in two steps: Load deals with the file and the
 * JSON syntax, FromJson with the keys and their types. Missing keys leave empty fields, while a
 * known key of the wrong type rejects the whole document. Problems travel back through the
 * optional error pointer.
 */
#include "online/OnlineSettings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "common/DebugLog.h"
#include "online/TextUtility.h"
#include "platform/Json.h"
#include "platform/ShippedData.h"

namespace delvyn {

std::string OnlineSettings::DefaultPath() { return ShippedData::Path("online/settings.json"); }

std::optional<OnlineSettings> OnlineSettings::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::optional<Json> document = ParseJson(text.str());
    if (!document) {
        if (error) *error = path + ": not well-formed JSON";
        return std::nullopt;
    }
    std::string problem;
    auto settings = FromJson(*document, &problem);
    // FromJson names the key and this line adds the file, so a path of "settings.json" gives
    // "settings.json: supportEmail: expected a string".
    if (!settings && error) *error = path + ": " + problem;
    return settings;
}

std::optional<OnlineSettings> OnlineSettings::FromJson(const Json& document, std::string* error) {
    auto fail = [&](const std::string& problem) -> std::optional<OnlineSettings> {
        if (error) *error = problem;
        return std::nullopt;
    };
    if (!document.is_object()) return fail("the settings are not a JSON object");
    OnlineSettings settings;
    if (auto url = document.find("appStoreUrl"); url != document.end()) {
        if (!url->is_string()) return fail("appStoreUrl: expected a string");
        settings.appStoreUrl = url->get<std::string>();
    }
    // Each pair ties a key to the field it fills, so another optional string needs just one more
    // pair.
    for (auto [key, field] :
         {std::pair{"supportEmail", &settings.supportEmail}, std::pair{"termsOfUseUrl", &settings.termsOfUseUrl},
          std::pair{"privacyPolicyUrl", &settings.privacyPolicyUrl}}) {
        auto value = document.find(key);
        if (value == document.end()) continue;
        if (!value->is_string()) return fail(std::string(key) + ": expected a string");
        *field = value->get<std::string>();
    }
    if (auto words = document.find("inappropriateWords"); words != document.end()) {
        if (!words->is_array()) return fail("inappropriateWords: expected an array of strings");
        for (size_t i = 0; i < words->size(); ++i) {
            const Json& word = (*words)[i];
            // The is_string test runs first because getting a string from another JSON type
            // throws. For ["abc", "Ab"] the list keeps "abc" and the log names index 1, counted
            // from 0.
            if (!word.is_string() || !TextUtility::IsListWord(word.get<std::string>())) {
                AddToLog("INAPPROPRIATE WORD " + std::to_string(i) + " LEFT OUT: NOT 3 TO 10 LOWER-CASE LETTERS");
                continue;
            }
            settings.inappropriateWords.push_back(word.get<std::string>());
        }
    }
    return settings;
}

}  // namespace delvyn
