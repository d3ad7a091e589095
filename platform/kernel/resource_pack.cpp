// FindResourceA, LoadResource, LockResource and SizeofResource over the
// resource pack the program file carries.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/bounded_read.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resource_pack_format.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/run_length_dib.h"
#include "platform/kernel/translation.h"

// One entry of the installed pack, its key and bytes checked against the pack.
struct ResourceRecord {
    uint32_t typeId;
    std::string_view typeName;
    uint32_t id;
    std::string_view name;
    const uint8_t* data;    // as stored in the pack
    uint32_t storedSize;
    uint32_t encoding;
    uint32_t size;          // the resource's own size
};

namespace {

std::vector<ResourceRecord>& Records() {
    static std::vector<ResourceRecord> records;
    return records;
}

bool TextAt(const platform::ResourcePack& pack, uint32_t offset, uint32_t length, std::string_view& out) {
    if (!platform::FitsIn(pack.size, offset, length)) return false;
    out = std::string_view(reinterpret_cast<const char*>(pack.data) + offset, length);
    return true;
}

// An entry is usable when every range it names lies in the pack and it has
// exactly one kind of key for its type and for itself.
bool RecordFrom(const platform::ResourcePack& pack, const platform::pack::Entry& entry, ResourceRecord& out) {
    out.typeId = entry.typeId;
    out.id = entry.id;
    if (!TextAt(pack, entry.typeNameOffset, entry.typeNameLength, out.typeName)) return false;
    if (!TextAt(pack, entry.nameOffset, entry.nameLength, out.name)) return false;
    if ((out.typeId == 0) == out.typeName.empty() || out.typeId > 0xFFFF) return false;
    if ((out.id == 0) == out.name.empty() || out.id > 0xFFFF) return false;
    if (!platform::FitsIn(pack.size, entry.dataOffset, entry.dataLength)) return false;
    out.data = pack.data + entry.dataOffset;
    out.storedSize = entry.dataLength;
    out.encoding = entry.encoding;
    if (entry.encoding == platform::pack::kStoredAsIs) {
        out.size = entry.dataLength;
        return true;
    }
    out.size = entry.decodedLength;
    return entry.encoding == platform::pack::kRunLengthDib;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// A key as the caller gives it: an integer id in the pointer, or a text.
bool KeyMatches(LPCSTR key, uint32_t id, std::string_view name) {
    if (IS_INTRESOURCE(key)) return id != 0 && id == reinterpret_cast<uintptr_t>(key);
    return !name.empty() && SameText(name, key);
}

bool IsProgramModule(HMODULE module) { return module == nullptr || module == GetModuleHandleA(nullptr); }

// Null for a pointer that is not one of the installed records.
const ResourceRecord* Installed(const void* handle) {
    const auto& records = Records();
    if (records.empty()) return nullptr;
    const auto* record = static_cast<const ResourceRecord*>(handle);
    std::less<const ResourceRecord*> before;
    if (before(record, records.data()) || !before(record, records.data() + records.size())) return nullptr;
    if ((reinterpret_cast<uintptr_t>(record) - reinterpret_cast<uintptr_t>(records.data())) %
            sizeof(ResourceRecord) != 0)
        return nullptr;
    return record;
}

// Unpacked resources that have been locked: kept for the whole run, as a
// locked resource's bytes are.
std::map<const ResourceRecord*, std::vector<uint8_t>>& Unpacked() {
    static std::map<const ResourceRecord*, std::vector<uint8_t>> unpacked;
    return unpacked;
}
std::mutex& UnpackedLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

namespace platform {

bool StoredAsRuns(HRSRC resource, std::vector<uint8_t>& runs) {
    const ResourceRecord* record = Installed(resource);
    if (!record || record->encoding != pack::kRunLengthDib) return false;
    runs.assign(record->data, record->data + record->storedSize);
    return true;
}

const uint8_t* ResourceData(HRSRC resource, std::vector<uint8_t>& scratch) {
    const ResourceRecord* record = Installed(resource);
    if (!record) return nullptr;
    if (record->encoding == pack::kStoredAsIs) return record->data;
    if (!pack::UnpackRunLengthDib(record->data, record->storedSize, record->size, scratch)) return nullptr;
    return scratch.data();
}

size_t InstallModuleResources(const ResourcePack& pack) {
    auto& records = Records();
    records.clear();
    {
        std::lock_guard lock(UnpackedLock());
        Unpacked().clear();
    }
    pack::Header header;
    if (!ReadAt(pack.data, pack.size, 0, header)) return 0;
    if (std::string_view(header.magic, 4) != std::string_view(pack::kMagic, 4) ||
        header.version != pack::kVersion || header.packSize != pack.size)
        return 0;
    for (uint32_t i = 0; i < header.entryCount; ++i) {
        pack::Entry entry;
        size_t at = header.entriesOffset + size_t{i} * sizeof(pack::Entry);
        if (!ReadAt(pack.data, pack.size, at, entry)) break;
        ResourceRecord record;
        if (RecordFrom(pack, entry, record)) records.push_back(record);
    }
    return records.size();
}

}  // namespace platform

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    if (!IsProgramModule(module) || !name || !type) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!IS_INTRESOURCE(name) && platform::ProgramLanguage() != "en") {
        const std::string variant = std::string(name) + "." + platform::ProgramLanguage();
        for (const ResourceRecord& record : Records()) {
            if (KeyMatches(type, record.typeId, record.typeName) && KeyMatches(variant.c_str(), record.id, record.name))
                return &record;
        }
    }
    bool typeSeen = false;
    for (const ResourceRecord& record : Records()) {
        if (!KeyMatches(type, record.typeId, record.typeName)) continue;
        typeSeen = true;
        if (KeyMatches(name, record.id, record.name)) return &record;
    }
    SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

// The record itself serves as the loaded handle: the bytes are already in
// memory and are never freed.
HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    const ResourceRecord* record = IsProgramModule(module) ? Installed(resource) : nullptr;
    if (!record) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return reinterpret_cast<HGLOBAL>(const_cast<ResourceRecord*>(record));
}

LPVOID LockResource(HGLOBAL resource) {
    const ResourceRecord* record = Installed(resource);
    if (!record) return nullptr;
    if (record->encoding == platform::pack::kStoredAsIs) return const_cast<uint8_t*>(record->data);
    std::lock_guard lock(UnpackedLock());
    auto [at, added] = Unpacked().try_emplace(record);
    if (added && !platform::pack::UnpackRunLengthDib(record->data, record->storedSize, record->size, at->second)) {
        Unpacked().erase(at);
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return at->second.data();
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    const ResourceRecord* record = IsProgramModule(module) ? Installed(resource) : nullptr;
    if (!record) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return record->size;
}
