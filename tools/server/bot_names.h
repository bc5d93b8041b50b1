/*
 * Holds a pool of nicknames and the number of avatars from which Floor::HireBot draws a bot's
 * icon.
 */
#pragma once

#include <array>

namespace quill::server {

// The length is deduced, so a name can be added without changing a count.
inline constexpr std::array kBotNames{
    "Budi",   "Sari",  "Agus88", "Dewi",    "Rizky",  "Putri", "Wayan", "Intan", "Joko",     "Ayu",
    "Hendra", "Maya",  "Fajar",  "Lestari", "Bayu77", "Citra", "สมชาย", "มะลิ",   "น้องฟ้า",    "ต้นกล้า",
    "พลอย",   "ก้อง",   "ใบเตย",  "อาทิตย์",   "Niran",  "Kanya", "Arun",  "Malee", "Oliver",   "Grace",
    "Marco",  "Elena", "Sam",    "Priya",   "Kenji",  "Lucia", "Tomas", "Amara", "Riverman", "LuckyLin",
};

// HireBot draws from 0 to 15, both included.
constexpr int kAvatars = 16;

}  // namespace quill::server
