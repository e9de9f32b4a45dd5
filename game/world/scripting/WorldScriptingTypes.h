// Registration of the battle's script: activator groups, activators, objectives and the
// timeline tracks, clips, markers and receivers of cut-scenes.
#pragma once

namespace varnholt {

void RegisterWorldScriptingTypes();

}  // namespace varnholt
