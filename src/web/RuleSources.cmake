# The drill's rules in plain C++ (no Qt), as the web edition compiles them:
# the one place that names them for the WebAssembly build. Paths relative to
# the folder of the C++ sources.
set(MIRUTANA_WEB_RULE_FOLDERS app bands problems checking records platform)
