# The levels of the program and what each may use: the one place that says so. Every core
# folder below becomes a library linking just these; the include test holds every #include
# of src/ and tests/ to the same lists.

# The core, plain C++: lowest first.
set(ORB7_LEVELS platform texts charset screen editor photo dialogs app)
set(ORB7_USES_platform "")
set(ORB7_USES_texts platform)
set(ORB7_USES_charset platform)
set(ORB7_USES_screen platform charset)
set(ORB7_USES_editor platform texts charset screen)
set(ORB7_USES_photo platform texts charset screen)
set(ORB7_USES_dialogs platform)
set(ORB7_USES_app platform texts charset screen editor photo dialogs)

# On top, each with its own CMakeLists.txt: the font formats and the command-line tool,
# which need no window, and the two front ends.
set(ORB7_TOP_LEVELS formats cli qt win32)
set(ORB7_USES_formats platform charset)
set(ORB7_USES_cli platform charset formats)
set(ORB7_USES_qt ${ORB7_LEVELS})
set(ORB7_USES_win32 ${ORB7_LEVELS})

# Test helpers shared by the test folders of every level from charset up.
set(ORB7_USES_support platform charset)
