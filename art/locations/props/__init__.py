"""Props that several locations share. Each stands on the origin and faces -z."""
