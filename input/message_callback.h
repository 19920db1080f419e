#pragma once

#include <QString>

#include <functional>

// How the core tells the user something while it works (the missing-columns warning, rows that
// were not read). The app shows the text in a modal message box; the batch tool prints it.
// The call returns when the user has seen the message; an empty callback drops it.
using message_callback = std::function<void(const QString &text)>;
