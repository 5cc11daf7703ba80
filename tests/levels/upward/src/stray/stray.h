// A folder in no level, for the include check to find.
