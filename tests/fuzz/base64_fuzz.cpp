// Base64 and the save store: any stored text decodes without fault, what is encoded decodes
// back to the same bytes, and a value saved under any name and index loads back unchanged.
#include "FuzzInput.h"
#include "platform/store/SettingsStore.h"
#include "shell/Base64.h"
#include "shell/SaveStore.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gravenook;
    const std::string_view text = gn::fuzz::asText(data, size);

    // As the store reads a damaged entry: the decoded start, then its leading number.
    (void)SaveStore::leadingNumber(taviParseData(text));

    const std::string encoded = taviSaveData(data, size);
    gn::fuzz::check(encoded.size() == (size + 2) / 3 * 4, "four characters for every three bytes");
    gn::fuzz::check(taviParseData(encoded) == text, "decoding undoes encoding");

    if (size < sizeof(int) * 2) return 0;
    int value = 0;
    int index = 0;
    std::memcpy(&value, data, sizeof value);
    std::memcpy(&index, data + sizeof value, sizeof index);
    const std::string_view name = text.substr(sizeof value + sizeof index);
    gn::MemorySettingsStore settings;
    const SaveStore store(settings);
    store.save(name, value, index, index);
    gn::fuzz::check(store.load(name, index, index) == value, "a saved value loads back");
    return 0;
}
