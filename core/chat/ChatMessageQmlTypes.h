#pragma once

// Registers the message, timeline, content, delivery-status and emoji types of the
// Vantrope QML module.
void registerChatMessageQmlTypes();
