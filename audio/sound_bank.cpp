// The sound bank: the locked WAVE images by id and the PlaySound calls.
#include "audio/sound_bank.h"

#include "platform/kernel/resources.h"
#include "platform/sound/sound.h"

namespace {

constexpr int kSlots = 39;  // slot 0 is never used

struct SoundBank {
    HGLOBAL resources[kSlots] = {};
    const BYTE* images[kSlots] = {};
};

SoundBank soundBank;

// An id outside the table plays nothing, which ends the current sound.
LPCSTR ImageOf(int id) {
    if (id < 1 || id >= kSlots) return nullptr;
    return reinterpret_cast<LPCSTR>(soundBank.images[id]);
}

}  // namespace

void LoadSounds(HINSTANCE instance) {
    for (int id = 1; id < kSlots; ++id) {
        HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), "WAVE");
        soundBank.resources[id] = LoadResource(instance, found);
        soundBank.images[id] = static_cast<const BYTE*>(LockResource(soundBank.resources[id]));
    }
}

int32_t PlayOnce(int id) { return PlaySoundA(ImageOf(id), nullptr, SND_ASYNC | SND_MEMORY); }

int32_t PlayLooped(int id) { return PlaySoundA(ImageOf(id), nullptr, SND_ASYNC | SND_MEMORY | SND_LOOP); }

int32_t StopSounds() { return PlaySoundA(nullptr, nullptr, 0); }
