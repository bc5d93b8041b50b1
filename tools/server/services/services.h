/*
 * Declares the functions that register request handlers on a Router; Floor and Rooms come by
 * reference because handlers go on using them after registration.
 */
#pragma once

#include "server/rooms.h"
#include "server/router.h"

namespace quill::server {

// Each adds the routes of one subject.

void ServeProfile(Router& router, Floor& floor);
void ServeRoomLists(Router& router, Floor& floor, Rooms& rooms);
void ServeVisits(Router& router, Rooms& rooms);
void ServeCashier(Router& router, Floor& floor);
void ServeStore(Router& router, Floor& floor);
void ServeMail(Router& router, Floor& floor);
void ServeRecords(Router& router, Floor& floor);

}  // namespace quill::server
