#pragma once
// The JSON of a journal, read by nlohmann's parser and held to what the
// journal's writer writes: objects, lists, integers and plain ASCII texts
// without escapes, nested no deeper than a journal. The shape of the journal
// itself is checked by JournalFormat.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

struct TJsonValue {
    enum class TKind : std::uint8_t { Int, String, Array, Object } Kind = TKind::Int;
    long long Int = 0;
    std::string Text;
    std::vector<TJsonValue> Items; // an array's items, or an object's values
    std::vector<std::string> Keys; // an object's names, one per value

    const TJsonValue* Member(std::string_view name) const
    {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == name)
                return &Items[i];
        return nullptr;
    }
};

// The document, or nothing with `problem` saying why in a few words (the
// first problem a reader from left to right meets). Never throws.
std::optional<TJsonValue> ReadJsonValue(std::string_view text, std::string& problem);

} // namespace tarnwick
