"""The tree of named nodes that a model file holds."""

from dataclasses import dataclass, field

from .mesh import Mesh


@dataclass(eq=False)
class Node:
    """A mesh, a group or a marked point. Nodes that hold the same Mesh share it in the file."""

    name: str
    mesh: Mesh | None = None
    children: list["Node"] = field(default_factory=list)
    position: tuple = (0.0, 0.0, 0.0)
    #: Pitch, yaw and roll in degrees.
    rotation: tuple = (0.0, 0.0, 0.0)
    #: One positive factor, or one for each axis.
    scale: float | tuple = 1.0
    #: Read by the game: "batch", "range", "shadow", "hidden", or any value that code looks up.
    extras: dict = field(default_factory=dict)

    def add(self, child):
        self.children.append(child)
        return child

    def walk(self):
        """This node and everything below it, parents first."""
        yield self
        for child in self.children:
            yield from child.walk()
