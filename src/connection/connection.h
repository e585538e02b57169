// Sets up the connection layer, once per run and before any feature listens to it.
#pragma once

namespace connection {

/// Has the frame loop poll the sockets, then registers the writer and play-time accounting, which
/// so hear every notice before anyone else.
void start();

}  // namespace connection
