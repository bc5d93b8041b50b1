#pragma once

// The whole lobby protocol: CS_ messages go to the server, SC_ messages come from it.

#include "net/protocol/client_account.h"
#include "net/protocol/client_envelope.h"
#include "net/protocol/client_rooms.h"
#include "net/protocol/client_services.h"
#include "net/protocol/client_unused.h"
