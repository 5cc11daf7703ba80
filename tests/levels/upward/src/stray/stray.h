// A folder that is in no level: the check must name it.
