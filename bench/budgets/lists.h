#pragma once

// The lists that the server fills, each given 100,000 rows: memory once they are listed, and a frame while
// the list is scrolled through.

namespace quill {

void LongRecordDays();
void LongRecordHands();
void LongJackpotWinners();
void LongBonusList();
void LongHandHistory();
void LongMachineHistory();
void LongRoomList();
void LongMachineList();
void LongMachineHistories();

}  // namespace quill
