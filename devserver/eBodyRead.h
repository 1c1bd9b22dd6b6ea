#pragma once
// How a request's packed body read (see PackedPeek).
enum class eBodyRead {
    Json,     // JSON within the request bounds
    NotJson,  // unpacked within the bounds, but no JSON: no handler reads it
    Beyond,   // refused: it does not unpack as declared, or passes the bounds on values, nesting or a value
};
